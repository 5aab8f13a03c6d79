// The device's accelerometer as the director owns it: one delegate (a layer
// with accelerometer input enabled) and a sampling interval. Desktops have
// no accelerometer, so no sample is ever delivered; the registration is kept
// so that layers behave as they would on a device.
#pragma once

namespace engine {

class CCAccelerometerDelegate;

class CCAccelerometer {
public:
    CCAccelerometer() = default;

    // Changes: null removes the delegate.
    void setDelegate(CCAccelerometerDelegate* delegate) { m_pDelegate = delegate; }
    void setAccelerometerInterval(float interval) { m_fInterval = interval; }

    // Queries.
    CCAccelerometerDelegate* getDelegate() const { return m_pDelegate; }
    float getAccelerometerInterval() const { return m_fInterval; }

private:
    CCAccelerometerDelegate* m_pDelegate = nullptr;  // not owned; null = none
    float m_fInterval = 0.0f;                        // seconds between samples
};

}  // namespace engine
