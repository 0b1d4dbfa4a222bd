#pragma once

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    /// Waits until the next frame is due, and returns the seconds since the last one.
    virtual double NextFrame(int targetFrameRate) = 0;
    virtual double UtcSeconds() const = 0;
};

class SystemClock : public Clock {
public:
    double NextFrame(int targetFrameRate) override;
    double UtcSeconds() const override;

private:
    double _lastFrame = -1;  ///< Steady-clock seconds; negative before the first frame.
};

/// Time that passes only by frames, without waiting.
class VirtualClock : public Clock {
public:
    void SetFrameTime(double seconds) { _frameTime = seconds; }
    double FrameTime() const { return _frameTime; }
    /// Makes the next frame this much longer.
    void Stall(double seconds) { _stall += seconds; }
    void SetUtcSeconds(double seconds) { _utc = seconds; }

    double NextFrame(int targetFrameRate) override;
    double UtcSeconds() const override { return _utc; }

private:
    double _frameTime = 1.0 / 60;
    double _stall = 0;
    double _utc = 1'800'000'000;
};

}  // namespace engine
