#pragma once
// A throw-away asset folder for one test (the shared fake-asset builder): files written on
// demand, libraries registered from the files listed for them, and the folder made the asset
// root (charts and week lists are read from the root) until the test ends.

#include "support/FakeAssets.h"
#include "support/GameTest.h"

#include <lime/utils/Assets.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class AssetFixture : public testing_support::GameTest {
protected:
    void SetUp() override { assets_.useAsRoot(); }

    // Writes a file below the folder (creating its folders).
    void writeFile(const std::string& relative, const std::string& text) {
        assets_.write(relative, text);
    }

    // Writes an asset file and lists it in a library: "assets/<file>" for "default", else
    // "<library>:assets/<library>/<file>".
    void addAsset(const std::string& library, const std::string& file, const std::string& text,
                  lime::utils::AssetType type = lime::utils::AssetType::TEXT) {
        assets_.add(library, file, text, type);
    }

    std::filesystem::path root() const { return assets_.root(); }

private:
    testing_support::FakeAssets assets_;
};
