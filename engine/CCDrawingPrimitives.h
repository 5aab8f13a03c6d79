// Immediate-mode drawing of points, lines and polygon outlines in one flat
// colour, from client memory, with the built-in "ShaderPosition_uColor"
// program. The skeletal-animation renderer draws its debug outlines of bones
// and slots with them; the director frees their state when it ends.
#pragma once

#include <GLES2/gl2.h>

#include "engine/CCGeometry.h"

namespace engine {

// State: colour and point size persist until changed (ccDrawFree keeps them).
void ccDrawColor4B(GLubyte r, GLubyte g, GLubyte b, GLubyte a);
// size in points; drawn size = size x the content-scale factor.
void ccPointSize(GLfloat pointSize);

// Drawing; each is one draw call.
void ccDrawPoint(const CCPoint& point);
void ccDrawLine(const CCPoint& origin, const CCPoint& destination);
void ccDrawPoly(const CCPoint* vertices, unsigned int numberOfPoints, bool closePolygon);

// Lets go of the program; the next draw fetches it again.
void ccDrawFree();

}  // namespace engine
