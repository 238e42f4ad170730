// A file the user picks in an editor's open dialog: read from disk, checked and, when taken,
// saved again as the editor would, which must read back as the same record.

#include "fuzz/support/FuzzSupport.h"

#include "editors/EditorFileDialog.h"

#include <haxe/Json.h>
#include <openfl/net/FileReference.h>
#include <openfl/net/ScriptedDialogBackend.h>

#include <cstdlib>
#include <fstream>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    static const auto script = [] {
        auto s = std::make_shared<openfl::net::ScriptedDialogBackend>();
        openfl::net::FileReference::setDialogBackend(s);
        return s;
    }();
    const std::string picked = (fuzz::AssetFolder::instance().root() / "picked.json").string();
    std::ofstream(picked, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    // The week editor's key fields.
    editors::EditorFileDialog dialog("week", {"weekCharacters", "weekName"}, "week1");
    script->choosePath(picked);
    dialog.load();
    openfl::net::FileReference::deliverOutcomes();
    if (dialog.dialogOpen())
        std::abort();  // a picked file always ends the dialog
    const Dynamic record = dialog.takeLoaded();
    if (record.isNull())
        return 0;
    const std::string saved = editors::EditorFileDialog::serialise(record);
    const auto again = editors::EditorFileDialog::readRecord(saved, {"weekCharacters", "weekName"});
    if (again.reading != editors::EditorFileDialog::Reading::Accepted ||
        haxe::Json::stringify(again.record) != haxe::Json::stringify(record))
        std::abort();
    return 0;
}
