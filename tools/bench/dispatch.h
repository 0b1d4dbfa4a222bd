#pragma once

/// The cost of sending `Frame` to 10,000 components, against calling it on each of them in a bare loop.
struct DispatchCost {
    double engineMicroseconds = 0;  ///< The median of a round.
    double bareMicroseconds = 0;
    double Ratio() const { return engineMicroseconds / bareMicroseconds; }
};

DispatchCost MeasureDispatch();
