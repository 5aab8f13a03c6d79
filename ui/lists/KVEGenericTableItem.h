// One row of a table or of a command list: a title, texts, a picture name, a
// handful of integers and a disabled flag. Command lists, half-screen lists
// and game actions that report what happened (a rumor learned) describe their
// rows with it, so a table's cell code and a screen's action code share one
// row description. Each screen decides what the spare fields mean.
#pragma once

#include <string>

#include "engine/CCObject.h"

class KVEGenericTableItem : public engine::CCObject {
public:
    // Creation: every integer 0 except disabled (1), every text empty.
    static KVEGenericTableItem* create();
    virtual bool init();

    // The kind of row (a command number, an outcome kind).
    virtual int getType() const;
    virtual void setType(int type);
    // What the row stands for (1 on a plain command row, a tab, an object id).
    virtual int getItemId() const;
    virtual void setItemId(int itemId);
    // A second reference (a talent's index, a rumor type; -1 when none).
    virtual int getRefId() const;
    virtual void setRefId(int refId);
    // The talent offered on a command row: 0 none, -1 dimmed, else shown.
    virtual int getTalentId() const;
    virtual void setTalentId(int talentId);
    // Non-zero bars the row.
    virtual int getDisabled() const;
    virtual void setDisabled(int disabled);
    virtual std::string getTitle() const;
    virtual void setTitle(const std::string& title);
    virtual std::string getText() const;
    virtual void setText(const std::string& text);
    virtual std::string getCornerText() const;
    virtual void setCornerText(const std::string& cornerText);
    virtual std::string getDetailText() const;
    virtual void setDetailText(const std::string& detailText);
    // Shown as "x%d" by a command list when above 0.
    virtual int getCount() const;
    virtual void setCount(int count);
    // A sheet frame, or a prefix that gets "_normal.png" unless it ends in ".png".
    virtual std::string getImageName() const;
    virtual void setImageName(const std::string& imageName);
    // Spare texts and integers for the screens' own use.
    virtual std::string getExtraText1() const;
    virtual void setExtraText1(const std::string& text);
    virtual std::string getExtraText2() const;
    virtual void setExtraText2(const std::string& text);
    virtual std::string getExtraText3() const;
    virtual void setExtraText3(const std::string& text);
    virtual std::string getExtraText4() const;
    virtual void setExtraText4(const std::string& text);
    virtual std::string getExtraText5() const;
    virtual void setExtraText5(const std::string& text);
    virtual int getValue1() const;
    virtual void setValue1(int value);
    virtual int getValue2() const;
    virtual void setValue2(int value);
    virtual int getValue3() const;
    virtual void setValue3(int value);
    virtual int getValue4() const;
    virtual void setValue4(int value);
    virtual int getValue5() const;
    virtual void setValue5(int value);
    virtual int getValue6() const;
    virtual void setValue6(int value);
    virtual int getValue7() const;
    virtual void setValue7(int value);

    // A hook subclasses may fill; does nothing here.
    virtual void onItemHook();

protected:
    KVEGenericTableItem() = default;

private:
    int m_type = 0;
    int m_itemId = 0;
    int m_refId = 0;
    int m_talentId = 0;
    int m_disabled = 1;  // non-zero = barred
    std::string m_title;
    std::string m_text;
    std::string m_cornerText;
    std::string m_detailText;
    int m_count = 0;
    std::string m_imageName;      // "" = no picture
    std::string m_extraTexts[5];  // extraText1 .. extraText5
    int m_values[7] = {};         // value1 .. value7
};
