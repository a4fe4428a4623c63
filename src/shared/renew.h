// Putting a fresh value in place of a record.
#pragma once

#include <memory>

// `record` becomes a freshly made value, built where it lies: the game's records hold tables of
// a megabyte and more, too large for the temporary that `record = T{}` would put on the stack.
// The record keeps its address, so nothing that names it by address needs telling.
template <class T>
void Renew(T& record) {
    std::destroy_at(&record);
    std::construct_at(&record);
}
