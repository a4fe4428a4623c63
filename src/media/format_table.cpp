// Reading one value line the way its row says.
#include "media/format_table.h"

LineValue ReadValue(const char* line, const LineRule& rule) {
    LineValue value;
    switch (rule.kind) {
        case ValueKind::Whole: {
            // The comparisons run in long long against the row's double limits before the value
            // narrows to int; for example, a clamp of 0..100 turns 250 into 100.
            long long whole = IntValue(line);
            if (whole < rule.clamp.low) whole = static_cast<long long>(rule.clamp.low);
            if (whole > rule.clamp.high) whole = static_cast<long long>(rule.clamp.high);
            value.whole = static_cast<int>(whole);
            break;
        }
        case ValueKind::Decimal:
            value.decimal = DecimalValue(line);
            break;
        case ValueKind::Text:
            SetName(value.text, line);
            break;
        case ValueKind::Point:
            SetName(value.text, line);
            // A point keeps the raw line in text as well as the parsed Motion.
            value.point = ParseMotionValue(value.text);
            break;
    }
    return value;
}

// Both ends are inclusive: a range of 1..10 accepts 1 and 10 and rejects 0 and 11.
bool InRange(const LineRule& rule, long long value) {
    return value >= rule.range.low && value <= rule.range.high;
}
