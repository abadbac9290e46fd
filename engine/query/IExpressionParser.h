#pragma once

#include <cstdint>

// A boolean expression over the terms of a query.
class IExpressionParser {
public:
    virtual ~IExpressionParser() = default;
    // The truth of the expression when exactly the terms whose bits are set in `mask` hit; term k
    // (from 0) owns bit k modulo 32. Safe to call from several threads at once.
    virtual bool evaluate(std::uint32_t mask) const = 0;
};
