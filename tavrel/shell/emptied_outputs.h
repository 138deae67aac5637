#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <utility>

// A computation's Outputs is a struct of named texts, each a std::optional<QString> written
// only when set. What must reach every one of them (a fault empties them all, a window binds
// each to its control) counts them here instead of listing them, so an output added to the
// struct is never left out of such a list.

namespace emptied_outputs_detail
{

// Stands in for any one output while the outputs are counted.
struct AnyText {
    operator std::optional<QString>() const { return QString(); }
};

template <class Outputs, std::size_t... Index> constexpr bool takesTexts(std::index_sequence<Index...>)
{
    return requires
    {
        Outputs { (void(Index), AnyText {})... };
    };
}

template <class Outputs, std::size_t Count> constexpr std::size_t countFrom()
{
    if constexpr (takesTexts<Outputs>(std::make_index_sequence<Count + 1>()))
        return countFrom<Outputs, Count + 1>();
    else
        return Count;
}

template <class Outputs, std::size_t... Index> Outputs emptied(std::index_sequence<Index...>)
{
    return Outputs { (void(Index), std::optional<QString>(QString()))... };
}

} // namespace emptied_outputs_detail

// How many outputs OUTPUTS holds.
template <class Outputs> constexpr std::size_t outputCount()
{
    constexpr std::size_t count = emptied_outputs_detail::countFrom<Outputs, 0>();
    static_assert(sizeof(Outputs) == count * sizeof(std::optional<QString>),
        "every member of a computation's Outputs is one std::optional<QString>");
    return count;
}

// Every output set to an empty text, as a computation fault leaves them.
template <class Outputs> Outputs everyOutputEmptied()
{
    return emptied_outputs_detail::emptied<Outputs>(std::make_index_sequence<outputCount<Outputs>()>());
}
