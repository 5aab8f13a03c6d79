// What a layer implements to receive accelerometer samples.
#pragma once

namespace engine {

// One sample: acceleration along each axis in g, and its time stamp.
struct CCAcceleration {
    double x;
    double y;
    double z;
    double timestamp;
};

class CCAccelerometerDelegate {
public:
    virtual ~CCAccelerometerDelegate() = default;
    virtual void didAccelerate(CCAcceleration* acceleration) { (void)acceleration; }
};

}  // namespace engine
