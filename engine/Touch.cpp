/*
 * Keeps a touch's points: creation sets current, previous and start alike, and a move shifts
 * current into previous before overwriting it, leaving start alone.
 */
#include "engine/Touch.h"

namespace engine
{

Touch* Touch::Create(int id, const Point& viewPoint, const Point& glPoint)
{
    return new Touch(id, viewPoint, glPoint);
}

Touch::Touch(int id, const Point& viewPoint, const Point& glPoint)
    : id_(id), view_(viewPoint), gl_(glPoint), previousView_(viewPoint), previousGl_(glPoint),
      startGl_(glPoint)
{
}

void Touch::MoveTo(const Point& viewPoint, const Point& glPoint)
{
    previousView_ = view_;
    previousGl_ = gl_;
    view_ = viewPoint;
    gl_ = glPoint;
}

} // namespace engine
