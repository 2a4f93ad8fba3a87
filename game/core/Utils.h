#pragma once
#include "engine/math/MathTypes.h"

#include <stdexcept>
#include <string_view>
#include <vector>

// Small shared operations of the tools, the customer and the table loader.
class Utils
{
public:
    // A table cell as an integer: "" and "-" give 0, anything after the first '.' is dropped
    // (7.9 gives 7), white space around the number is allowed. Throws FormatError otherwise.
    static int ToInt(std::string_view val);

    // A uniformly random integer of [start, end) that is not excluded; callers leave at least one.
    static int RandomNumberExcept(int start, int end, const std::vector<int>& excludedNumbers);

    // Signed volume of the tetrahedron of the triangle and the origin.
    static float SignedVolumeOfTriangle(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);

    class FormatError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };
};
