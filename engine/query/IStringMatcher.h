#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// A hit as (position, length) in UTF-16 units of the text.
using MatchRange = QPair<int, int>;
using MatchRanges = QList<MatchRange>;

// Tests search terms against one text and answers with a bit mask: bit i (modulo 32) is set when
// term i hits.
class IStringMatcher {
public:
    virtual ~IStringMatcher() = default;
    // Tests the terms whose bit is set in `mask`, or every term when `ranges` is given. Hit ranges
    // are appended to `ranges` grouped by term in term order (the list is not cleared); `count`
    // grows by one per counted hit (it is not reset). Not for concurrent use of one object.
    virtual std::uint32_t match(const QString& text, std::uint32_t mask, MatchRanges* ranges = nullptr,
                                int* count = nullptr) = 0;
};
