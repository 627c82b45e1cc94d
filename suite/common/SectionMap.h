#pragma once
// The sections of a database that the holds of a torsion model refer to, by
// name and ID.

#include <cstdint>
#include <string>
#include <vector>

struct DatabaseSection;

namespace SectionMap {
// Fills the list (from 1) with the name, ID and item number of every section
// item of the database, in database order. A section's name and ID are what
// the section reader reads, and one it refuses has no ID; an arrangement
// or a torsion model is taken from its MAIN block. An item written before
// IDs existed has its name as ID, as its reader gives it, so that a hold
// finds it read after read; one warning names every such item of the file by
// its place.
void Build(const std::string& path, std::vector<DatabaseSection>& sections);
// Index of the first entry whose ID equals the text; 0 when there is none.
std::int16_t FindSection(const std::vector<DatabaseSection>& sections, const std::string& id);
} // namespace SectionMap
