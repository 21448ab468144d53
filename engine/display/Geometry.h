/*
 * Plain value types for 2D geometry: a point, an axis-aligned rectangle and an affine matrix.
 * Matrices are chained with concat() going from child to parent, and invert() gives the way back,
 * from parent to child.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Point {
    float x = 0, y = 0;
};

struct Rectangle {
    float x = 0, y = 0, width = 0, height = 0;

    float left() const { return x; }
    float top() const { return y; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Left and top edges are inside, right and bottom edges outside, so a point on the border of
    // two adjoining rectangles belongs to just one.
    bool contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool intersects(const Rectangle& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    Rectangle intersection(const Rectangle& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that merely touch give the default rectangle at (0, 0), not an empty one at
        // the shared edge.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    // Empty rectangles count too: uniting {0, 0, 0, 0} with {10, 10, 5, 5} gives {0, 0, 15, 15}.
    Rectangle united(const Rectangle& o) const {
        float l = std::min(x, o.x), t = std::min(y, o.y);
        float r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rectangle&) const = default;
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identity() { return {}; }

    Point transform(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }

    // this = this * other, i.e. first apply this, then other (parent after child).
    void concat(const Matrix& m) {
        // Built apart because each result needs the old values. Scaling by 2 and then moving by 10
        // takes x 3 to 16; the reverse order gives 26.
        Matrix r;
        r.a = a * m.a + b * m.c;
        r.b = a * m.b + b * m.d;
        r.c = c * m.a + d * m.c;
        r.d = c * m.b + d * m.d;
        r.tx = tx * m.a + ty * m.c + m.tx;
        r.ty = tx * m.b + ty * m.d + m.ty;
        *this = r;
    }

    bool invert() {
        float det = a * d - b * c;
        // A zero determinant, such as from a zero scale, has no inverse. The matrix then sends
        // every point to (-tx, -ty), and false tells the caller.
        if (det == 0) {
            *this = Matrix{0, 0, 0, 0, -tx, -ty};
            return false;
        }
        Matrix r;
        r.a = d / det;
        r.b = -b / det;
        r.c = -c / det;
        r.d = a / det;
        // The translation is undone through the inverted linear part: scale 2 with tx 10 gives
        // scale 0.5 with tx -5, so 16 returns to 3.
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        *this = r;
        return true;
    }

    // The bounds of a local rectangle after this transform.
    Rectangle transformRect(const Rectangle& rc) const {
        // Rotation or skew can make any corner the outermost, so all four are needed. A quarter
        // turn (b 1, c -1) takes {0, 0, 10, 4} to {-4, 0, 4, 10}.
        Point p[4] = {transform(rc.x, rc.y), transform(rc.right(), rc.y), transform(rc.x, rc.bottom()),
                      transform(rc.right(), rc.bottom())};
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (auto& q : p) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

} // namespace engine
