// The graphics-adapter hints are exported by name from the game's executable, each an int of 1.

#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// The game's executable is read as plain bytes, without being loaded or run, and its ELF section
// headers are followed to the dynamic symbol table. findDynamicSymbol returns the entry for a name
// as a DynamicSymbol, or nothing if the name is absent, and the test then checks each property. An
// undefined entry, which is an import, is still returned, with defined false and no value.
struct DynamicSymbol {
    unsigned char type, binding, visibility;
    bool defined;
    Elf64_Xword size;
    std::optional<int32_t> value;  // read from the file when the symbol lies in stored data
};

// Looks the symbol up in the executable's dynamic symbol table (what the loader sees).
std::optional<DynamicSymbol> findDynamicSymbol(const std::vector<char>& file,
                                               const std::string& name) {
    if (file.size() < sizeof(Elf64_Ehdr))
        return std::nullopt;
    Elf64_Ehdr header;
    std::memcpy(&header, file.data(), sizeof(header));
    // The structures used below are the 64-bit ones, so a file of another class cannot be read
    // with them.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return std::nullopt;
    // Section headers form a table at e_shoff with entries e_shentsize bytes apart. They are
    // copied out, since the byte buffer promises no alignment for a cast.
    auto section = [&](std::size_t index) {
        Elf64_Shdr s;
        std::memcpy(&s, file.data() + header.e_shoff + index * header.e_shentsize, sizeof(s));
        return s;
    };
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr symbols = section(i);
        if (symbols.sh_type != SHT_DYNSYM)
            continue;
        // For a symbol table, sh_link is the index of the section that holds its names; st_name is
        // an offset into that section.
        Elf64_Shdr strings = section(symbols.sh_link);
        for (std::size_t at = 0; at + sizeof(Elf64_Sym) <= symbols.sh_size;
             at += sizeof(Elf64_Sym)) {
            Elf64_Sym sym;
            std::memcpy(&sym, file.data() + symbols.sh_offset + at, sizeof(sym));
            if (name != file.data() + strings.sh_offset + sym.st_name)
                continue;
            DynamicSymbol found{static_cast<unsigned char>(ELF64_ST_TYPE(sym.st_info)),
                                static_cast<unsigned char>(ELF64_ST_BIND(sym.st_info)),
                                static_cast<unsigned char>(ELF64_ST_VISIBILITY(sym.st_other)),
                                sym.st_shndx != SHN_UNDEF,
                                sym.st_size,
                                std::nullopt};
            // Reserved indexes, such as the one for absolute symbols, name no section, and the
            // bound keeps them out of the lookup.
            if (found.defined && sym.st_shndx < header.e_shnum) {
                Elf64_Shdr data = section(sym.st_shndx);
                // Zero-filled data (SHT_NOBITS) has no bytes in the file, so value stays empty for
                // it.
                if (data.sh_type == SHT_PROGBITS && sym.st_size == 4) {
                    int32_t value;
                    // st_value is a memory address, so the section's address is taken off and its
                    // file offset added. A symbol at 0x4010, in a section loaded at 0x4000 and
                    // stored at 0x3000, is read from 0x3010.
                    std::memcpy(&value,
                                file.data() + data.sh_offset + (sym.st_value - data.sh_addr),
                                sizeof(value));
                    found.value = value;
                }
            }
            return found;
        }
    }
    return std::nullopt;
}

TEST(ExportedSymbols, AdapterHintsAreExportedIntsOfOne) {
    std::ifstream in(BVP_GAME_EXE, std::ios::binary);
    ASSERT_TRUE(in) << BVP_GAME_EXE;
    std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* name : {"NvOptimusEnablement", "AmdPowerXpressRequestHighPerformance"}) {
        std::optional<DynamicSymbol> symbol = findDynamicSymbol(file, name);
        ASSERT_TRUE(symbol) << name << " is not in the dynamic symbol table";
        EXPECT_TRUE(symbol->defined) << name;
        EXPECT_EQ(symbol->type, STT_OBJECT) << name;
        EXPECT_EQ(symbol->binding, STB_GLOBAL) << name;
        EXPECT_EQ(symbol->visibility, STV_DEFAULT) << name;
        EXPECT_EQ(symbol->size, 4u) << name;
        // An empty optional is unequal to 1, so a symbol whose value could not be read fails here
        // too.
        EXPECT_EQ(symbol->value, 1) << name;
    }
}

}  // namespace
