// Routine tables: behaviour a data file chooses by number, turned into a function reference
// once, when the file is read.
#pragma once

#include <cstddef>

// One row: the number a data file names and the routine it chooses. A table is a fixed
// array of rows of one routine type, each row commented with what its routine does.
template <class Routine>
struct RoutineRow {
    int number;
    Routine routine;
};

// The routine of the first row numbered `number`, or `fallback` when no row has it.
template <class Routine, std::size_t N>
Routine FindRoutine(const RoutineRow<Routine> (&table)[N], int number, Routine fallback = nullptr) {
    for (const RoutineRow<Routine>& row : table)
        if (row.number == number) return row.routine;
    return fallback;
}

// For a format's table: a number a file may give, 0 (none) or one `Choose` knows.
template <auto Choose>
bool ChoosesOrNone(int number) {
    return number == 0 || Choose(number) != nullptr;
}

// A number `Choose` knows (0 is no exception).
template <auto Choose>
bool Chooses(int number) {
    return Choose(number) != nullptr;
}
