#pragma once
// Plain 2D value types of the scene graph: points, sizes, rectangles, colours and affine transforms.
// Coordinates have y pointing up; angles are degrees, clockwise.

#include <cstdint>

namespace engine {

struct Vec2 {
    double x = 0;
    double y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size a, Size b) = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    // Edges included, so a tap on the border of a button still counts.
    bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend bool operator==(Color3B a, Color3B b) = default;
};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(Color4B a, Color4B b) = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The transform that applies `inner` first and then this one.
    AffineTransform operator*(const AffineTransform& inner) const;
    // The inverse; a transform that collapses the plane (a zero scale) has none and gives all zeros.
    AffineTransform inverse() const;
    // The axis-aligned box around `r` once transformed.
    Rect apply(const Rect& r) const;
};

}  // namespace engine
