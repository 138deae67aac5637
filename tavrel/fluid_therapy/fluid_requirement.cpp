#include "fluid_therapy/fluid_requirement.h"

#include <iterator>
#include <limits>

namespace
{

struct AgeBand {
    double upToAge; // inclusive
    double mlPerKg;
};

constexpr AgeBand ageBands[] = {
    { 60, 30 },
    { 70, 25 },
    { std::numeric_limits<double>::infinity(), 20 },
};

} // namespace

double requirementPerKgByAge(float age)
{
    for (const AgeBand &band : ageBands) {
        if (age <= band.upToAge)
            return band.mlPerKg;
    }
    return ageBands[std::size(ageBands) - 1].mlPerKg;
}
