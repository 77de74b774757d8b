#pragma once
// A two-pole low- or high-pass (the usual biquad), whose cutoff may move.
namespace synth {

class Filter {
public:
    enum Type { LowPass, HighPass };
    Filter(Type type, double q) : type_(type), q_(q) {}

    void setCutoff(double hz, double sampleRate);
    double process(double x);

private:
    Type type_;
    double q_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace synth
