/*
 * Fits smooth curves through points by solving a tridiagonal system for the slope at each knot.
 * Fit builds the system, TriDiagonalMatrixF::Solve gives the slopes, and Fit turns them into two
 * coefficients per interval, a and b. Eval and EvalSlope then walk sorted inputs through the
 * intervals with the shared cursor _lastIndex, so a spline must be fitted first and not be
 * evaluated from two threads at once. FitParametric handles curves that are not functions of x by
 * fitting x and y separately against the distance travelled.
 */
#include "game/wordgame/ui/CubicSpline.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Lexicrest
{

// The three vectors are all indexed by row, so A[0] and the last C lie outside the matrix. Row and
// column must be within 0 to N() - 1.
float TriDiagonalMatrixF::At(int row, int col) const
{
    if (row == col)
        return B[size_t(row)];
    if (col == row - 1)
        return A[size_t(row)];
    if (col == row + 1)
        return C[size_t(row)];
    return 0.f;
}

// A forward sweep removes the lower diagonal, then the values are found from the last row upwards.
// For B = {2, 2}, C[0] = A[1] = 1 and d = {3, 3}, the sweep gives dPrime = {1.5, 1} and the result
// is {1, 1}. Rows are not swapped, so a zero denominator yields infinities or NaN, not an
// exception.
std::vector<float> TriDiagonalMatrixF::Solve(std::span<const float> d) const
{
    const size_t n = B.size();
    if (d.size() != n)
        throw std::invalid_argument("The input d is not the same size as this matrix.");
    if (n == 0)
        return {};
    std::vector<float> cPrime(n), dPrime(n), x(n);
    cPrime[0] = C[0] / B[0];
    dPrime[0] = d[0] / B[0];
    for (size_t i = 1; i < n; ++i)
    {
        const float denominator = B[i] - cPrime[i - 1] * A[i];
        cPrime[i] = C[i] / denominator;
        dPrime[i] = (d[i] - dPrime[i - 1] * A[i]) / denominator;
    }
    x[n - 1] = dPrime[n - 1];
    // The test comes before the decrement takes effect, so the unsigned index runs from n - 2 down
    // to 0 and the loop is skipped for n = 1.
    for (size_t i = n - 1; i-- > 0;)
        x[i] = dPrime[i] - cPrime[i] * x[i + 1];
    return x;
}

std::string TriDiagonalMatrixF::ToDisplayString(const std::string& fmt, const std::string& prefix) const
{
    if (N() == 0)
        return prefix + "0x0 Matrix";
    std::string text;
    char cell[64];
    for (int r = 0; r < N(); ++r)
    {
        text += prefix;
        for (int c = 0; c < N(); ++c)
        {
            // fmt must contain exactly one conversion, for a double. A cell longer than 63
            // characters is cut.
            std::snprintf(cell, sizeof cell, fmt.c_str(), double(At(r, c)));
            text += cell;
            if (c < N() - 1)
                text += ", ";
        }
        text += '\n';
    }
    return text;
}

// x must be strictly increasing, which is not checked: equal neighbours would divide by zero. Bad
// arguments throw before anything is stored, so an earlier fit survives them.
void CubicSpline::Fit(std::span<const float> x, std::span<const float> y, float startSlope, float endSlope)
{
    if (std::isinf(startSlope) || std::isinf(endSlope))
        throw std::invalid_argument("startSlope and endSlope cannot be infinity.");
    if (x.size() < 2 || y.size() != x.size())
        throw std::invalid_argument("Fit needs at least two points, with as many y values as x values.");
    xOrig.assign(x.begin(), x.end());
    yOrig.assign(y.begin(), y.end());
    const int n = int(x.size());
    std::vector<float> r(static_cast<size_t>(n));
    TriDiagonalMatrixF m(n);

    // A free end asks for a zero second derivative there. A given slope instead makes the row read
    // k[0] = startSlope, with C[0] left at zero.
    if (std::isnan(startSlope))
    {
        const float dx1 = x[1] - x[0];
        m.C[0] = 1.f / dx1;
        m.B[0] = 2.f * m.C[0];
        r[0] = 3.f * (y[1] - y[0]) / (dx1 * dx1);
    }
    else
    {
        m.B[0] = 1.f;
        r[0] = startSlope;
    }
    // Each inner row makes the second derivatives of the two neighbouring intervals agree at their
    // common knot. With two points there are no inner rows.
    for (int i = 1; i < n - 1; ++i)
    {
        const size_t k = size_t(i);
        const float dx1 = x[k] - x[k - 1], dx2 = x[k + 1] - x[k];
        m.A[k] = 1.f / dx1;
        m.C[k] = 1.f / dx2;
        m.B[k] = 2.f * (m.A[k] + m.C[k]);
        const float dy1 = y[k] - y[k - 1], dy2 = y[k + 1] - y[k];
        r[k] = 3.f * (dy1 / (dx1 * dx1) + dy2 / (dx2 * dx2));
    }
    const size_t last = size_t(n - 1);
    if (std::isnan(endSlope))
    {
        const float dx1 = x[last] - x[last - 1], dy1 = y[last] - y[last - 1];
        m.A[last] = 1.f / dx1;
        m.B[last] = 2.f * m.A[last];
        r[last] = 3.f * (dy1 / (dx1 * dx1));
    }
    else
    {
        m.B[last] = 1.f;
        r[last] = endSlope;
    }

    const std::vector<float> k = m.Solve(r);
    a.assign(last, 0.f);
    b.assign(last, 0.f);
    // a and b measure how far the slopes at an interval's ends differ from its straight chord. For
    // (0,0), (1,1), (2,0) with free ends the slopes are 1.5, 0, -1.5, so the first interval gets a
    // = 0.5 and b = 1.
    for (size_t i = 1; i <= last; ++i)
    {
        const float dx1 = x[i] - x[i - 1], dy1 = y[i] - y[i - 1];
        a[i - 1] = k[i - 1] * dx1 - dy1;
        b[i - 1] = -k[i] * dx1 + dy1;
    }
}

void CubicSpline::CheckAlreadyFitted() const
{
    if (a.empty())
        throw std::invalid_argument("Fit must be called before you can evaluate.");
}

int CubicSpline::GetNextXIndex(float x)
{
    // This also rejects a value below the first knot, since the cursor starts there. A small step
    // back within the current interval passes.
    if (x < xOrig[size_t(_lastIndex)])
        throw std::invalid_argument("The X values to evaluate must be sorted.");
    // The cursor only moves forward and stops at the last interval, which is extended for larger
    // x. A value exactly on an inner knot stays in the interval to its left: with knots 0, 1, 2, x
    // = 1 uses interval 0.
    while (_lastIndex < int(xOrig.size()) - 2 && x > xOrig[size_t(_lastIndex) + 1])
        ++_lastIndex;
    return _lastIndex;
}

float CubicSpline::EvalSpline(float x, int j) const
{
    const size_t k = size_t(j);
    const float t = (x - xOrig[k]) / (xOrig[k + 1] - xOrig[k]);
    // The straight chord plus a correction that is zero at t = 0 and t = 1, so the curve meets
    // both knots. With a = 0.5 and b = 1 between (0,0) and (1,1), t = 0.5 gives 0.5 + 0.25 * 0.75
    // = 0.6875.
    return (1.f - t) * yOrig[k] + t * yOrig[k + 1] + t * (1.f - t) * (a[k] * (1.f - t) + b[k] * t);
}

std::vector<float> CubicSpline::Eval(std::span<const float> x)
{
    CheckAlreadyFitted();
    std::vector<float> y(x.size());
    // Each call starts from the first interval again, so only the values within one call have to
    // be sorted.
    _lastIndex = 0;
    for (size_t i = 0; i < x.size(); ++i)
        y[i] = EvalSpline(x[i], GetNextXIndex(x[i]));
    return y;
}

std::vector<float> CubicSpline::EvalSlope(std::span<const float> x)
{
    CheckAlreadyFitted();
    std::vector<float> slopes(x.size());
    _lastIndex = 0;
    for (size_t i = 0; i < x.size(); ++i)
    {
        const size_t j = size_t(GetNextXIndex(x[i]));
        const float dx = xOrig[j + 1] - xOrig[j], dy = yOrig[j + 1] - yOrig[j];
        const float t = (x[i] - xOrig[j]) / dx;
        // The derivative of the formula in EvalSpline, divided by dx because t runs from 0 to 1
        // over the interval. In the same example at t = 0.5 it gives 1 + 0 + 0.125 = 1.125.
        slopes[i] = dy / dx + (1.f - 2.f * t) * (a[j] * (1.f - t) + b[j] * t) / dx + t * (1.f - t) * (b[j] - a[j]) / dx;
    }
    return slopes;
}

std::vector<float> CubicSpline::FitAndEval(std::span<const float> x, std::span<const float> y,
                                           std::span<const float> xs, float startSlope, float endSlope)
{
    Fit(x, y, startSlope, endSlope);
    return Eval(xs);
}

std::vector<float> CubicSpline::Compute(std::span<const float> x, std::span<const float> y, std::span<const float> xs,
                                        float startSlope, float endSlope)
{
    CubicSpline spline;
    return spline.FitAndEval(x, y, xs, startSlope, endSlope);
}

void CubicSpline::NormalizeVector(float& dx, float& dy)
{
    // NaN stands for a free end and is passed on as it is, so that Fit recognises it.
    if (std::isnan(dx) || std::isnan(dy))
        return;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (!(d > std::numeric_limits<float>::denorm_min()))
        throw std::invalid_argument("The input vector is too small to be normalized.");
    dx /= d;
    dy /= d;
}

void CubicSpline::FitParametric(std::span<const float> x, std::span<const float> y, int nOutputPoints,
                                std::vector<float>& xs, std::vector<float>& ys, float firstDx, float firstDy,
                                float lastDx, float lastDy)
{
    const size_t n = x.size();
    std::vector<float> dists(n, 0.f);
    float totalDist = 0.f;
    // The distance along the chords becomes the common parameter: (0,0), (3,4), (3,10) get 0, 5,
    // 11, and 12 output points then lie 1 apart. Consecutive points must differ, because Fit needs
    // increasing values.
    for (size_t i = 1; i < n; ++i)
    {
        const float dx = x[i] - x[i - 1], dy = y[i] - y[i - 1];
        totalDist += std::sqrt(dx * dx + dy * dy);
        dists[i] = totalDist;
    }
    const float dt = totalDist / float(nOutputPoints - 1);
    std::vector<float> times(size_t(std::max(nOutputPoints, 0)), 0.f);
    // Rounding in the summed steps can carry the last value slightly past totalDist; Eval accepts
    // that by extending the last interval.
    for (size_t i = 1; i < times.size(); ++i)
        times[i] = times[i - 1] + dt;
    NormalizeVector(firstDx, firstDy);
    NormalizeVector(lastDx, lastDy);
    CubicSpline xSpline, ySpline;
    xs = xSpline.FitAndEval(dists, x, times, firstDx / dt, lastDx / dt);
    ys = ySpline.FitAndEval(dists, y, times, firstDy / dt, lastDy / dt);
}

} // namespace Lexicrest
