#pragma once
// A fresh database for tests, a library with a database made by its own
// operation, and reading the raw bytes of a .kes file.

#include "ScratchDir.h"
#include "WinPrompts.h"
#include "ZqKespExports.h"
#include "ZqKespFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// A new .kes file in a scratch folder, created and loaded.
struct KespDatabaseFixture : ::testing::Test
{
    ScratchDir dir;
    std::string path = (dir / "db.kes").string();
    ZqKesp32::KespDatabase db;

    void SetUp() override
    {
        ASSERT_EQ(ZqKesp32::createKespDatabase(db, path), 0);
        ASSERT_EQ(ZqKesp32::loadKespDatabase(db, path), 0);
    }
};

inline std::int16_t kespFileHalfword(const std::string& bytes, int record, int halfword)
{
    const std::size_t at = static_cast<std::size_t>(record - 1) * 128 + 2 * (halfword - 1);
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// A library, a database it created, and the message boxes it shows.
struct KespLibraryFixture : ::testing::Test
{
    ScratchDir dir;
    std::string path = (dir / "ship.kes").string();
    ZqKesp32::KespLibrary library;
    WinPrompts::ScriptedPrompts prompts;

    void SetUp() override { ASSERT_EQ(ZqKesp32::createkespdb(library, path), 0); }

    std::string bytes() const { return ScratchDir::read(path); }
};
