#pragma once
// The New command of the bulkhead input program.

namespace BhaMethod {
// Asks for the basis of a new arrangement (FM_NewBha); unless cancelled, the
// arrangement made there replaces the one being edited: named, given a new
// identifier, not yet stored in the database, computed and refreshed, and
// then handed to the main data dialog.
void NewArrangement();
} // namespace BhaMethod
