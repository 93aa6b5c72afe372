#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class Canvas;

// The base of every component that draws. A camera draws the live renderers on its layers by sorting order,
// then from far to near, then in the order they were made.
class Renderer : public Component {
public:
    // "order" and "material".
    void Describe(Fields& fields) override;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    virtual void Draw(Canvas& canvas) = 0;

private:
    int _sortingOrder = 0;
};

} // namespace kestrune
