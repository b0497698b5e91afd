#pragma once

// One finger on the screen. The director keeps the touch up to date while the finger is
// down (moves update it in place); after the touch ends or is cancelled it keeps its last
// point. It stays valid while anyone holds a reference.

#include "engine/Point.h"
#include "engine/Ref.h"

#include <vector>

namespace engine
{

class Touch : public Ref
{
public:
    // `viewPoint` has its origin at the top-left of the view, y down; `glPoint` the same point
    // with the origin at the bottom-left, y up.
    static Touch* Create(int id, const Point& viewPoint, const Point& glPoint);

    int Id() const { return id_; }
    const Point& LocationInView() const { return view_; }
    const Point& Location() const { return gl_; }
    const Point& PreviousLocationInView() const { return previousView_; }
    const Point& PreviousLocation() const { return previousGl_; }
    const Point& StartLocation() const { return startGl_; }

    void MoveTo(const Point& viewPoint, const Point& glPoint);

private:
    Touch(int id, const Point& viewPoint, const Point& glPoint);

    int id_ = 0;
    Point view_;
    Point gl_;
    Point previousView_;
    Point previousGl_;
    Point startGl_;
};

// The touches of one event, in ascending id.
using TouchSet = std::vector<Touch*>;

} // namespace engine
