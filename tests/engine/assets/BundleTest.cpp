/*
 * Writes a one-asset archive to a temporary file, then checks that its asset loads and goes away
 * with the bundle, and that damage to the file is refused.
 */
#include "bake/Files.h"
#include "engine/assets/Archive.h"
#include "support/EngineTest.h"

namespace {

class BundleTest : public EngineTest {
protected:
    // The members path and text are declared below but already initialised here, as members are
    // before the constructor's body.
    BundleTest() { Archive::Write(path, {{"TextAsset/Table", Value(Value::Map{{"text", text}}).ToMessagePack()}}); }

    std::string path = TemporaryFolder() / "meadow";
    std::string text = "a few words";
};

TEST_F(BundleTest, UnloadingTakesItsAssetsWithIt) {
    const auto request = Bundle::OpenAsync(path);
    Step();
    const Ref<TextAsset> table = request->bundle->Load<TextAsset>("Table");
    EXPECT_EQ(table->text, text);
    // An asset is looked up by its type as well as its name, so asking for another type finds
    // nothing.
    EXPECT_FALSE(request->bundle->Load<Object>("Table"));
    request->bundle->Unload();
    EXPECT_FALSE(table);
    EXPECT_FALSE(request->bundle);
}

// Even a byte that the zip reader never looks at, such as a field it ignores, is caught.
TEST_F(BundleTest, AnyFlippedOrMissingByteIsRefusedNamingTheFile) {
    const std::string whole = ReadFile(path);
    for (size_t i = 0; i < whole.size(); ++i) {
        std::string flipped = whole;
        flipped[i] ^= 0x10;
        // Truncation runs from an empty file, at i = 0, to one that lacks just its last byte.
        for (const std::string& damaged : {flipped, whole.substr(0, i)}) {
            WriteFile(path, damaged);
            EXPECT_THAT([&] { Bundle::Open(path); },
                        testing::ThrowsMessage<Error>(testing::HasSubstr(fmt::format("{} is damaged", path))))
                << "byte " << i << " of " << whole.size();
        }
    }
    WriteFile(path, whole);
    EXPECT_EQ(Bundle::Open(path)->Load<TextAsset>("Table")->text, text);
}

}  // namespace
