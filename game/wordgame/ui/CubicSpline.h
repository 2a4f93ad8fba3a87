#pragma once
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace Lexicrest
{

// A tridiagonal matrix: A below the diagonal, B on it, C above it.
class TriDiagonalMatrixF
{
public:
    TriDiagonalMatrixF() = default;
    explicit TriDiagonalMatrixF(int n) : A(size_t(n)), B(size_t(n)), C(size_t(n)) {}

    std::vector<float> A, B, C;
    int N() const { return int(B.size()); }
    float At(int row, int col) const;

    // The x of M x = d, by the Thomas algorithm. Throws std::invalid_argument for a d of the
    // wrong size.
    std::vector<float> Solve(std::span<const float> d) const;
    // Rows of `prefix` then the elements in printf format `fmt`, joined by ", ".
    std::string ToDisplayString(const std::string& fmt = "%g", const std::string& prefix = "") const;
};

// The interpolating cubic spline (continuous first and second derivatives). An end slope of NaN
// leaves that end natural. Misuse throws std::invalid_argument with the reason.
class CubicSpline
{
public:
    static constexpr float kFree = std::numeric_limits<float>::quiet_NaN();

    void Fit(std::span<const float> x, std::span<const float> y, float startSlope = kFree, float endSlope = kFree);
    // `x` must be sorted; values past the last knot use the last interval.
    std::vector<float> Eval(std::span<const float> x);
    std::vector<float> EvalSlope(std::span<const float> x);
    std::vector<float> FitAndEval(std::span<const float> x, std::span<const float> y, std::span<const float> xs,
                                  float startSlope = kFree, float endSlope = kFree);
    static std::vector<float> Compute(std::span<const float> x, std::span<const float> y, std::span<const float> xs,
                                      float startSlope = kFree, float endSlope = kFree);

    // `nOutputPoints` points along the curve through (x[i], y[i]), evenly spaced by chord length.
    static void FitParametric(std::span<const float> x, std::span<const float> y, int nOutputPoints,
                              std::vector<float>& xs, std::vector<float>& ys, float firstDx = kFree,
                              float firstDy = kFree, float lastDx = kFree, float lastDy = kFree);

    std::vector<float> a, b;
    std::vector<float> xOrig, yOrig;

private:
    void CheckAlreadyFitted() const;
    int GetNextXIndex(float x);
    float EvalSpline(float x, int j) const;
    static void NormalizeVector(float& dx, float& dy);

    int _lastIndex = 0;
};

} // namespace Lexicrest
