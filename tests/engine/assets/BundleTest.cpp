#include "bake/Files.h"
#include "engine/assets/Archive.h"
#include "support/EngineTest.h"

namespace {

class BundleTest : public EngineTest {
protected:
    BundleTest() { Archive::Write(path, {{"TextAsset/Table", Value(Value::Map{{"text", text}}).ToMessagePack()}}); }

    std::string path = TemporaryFolder() / "meadow";
    std::string text = "a few words";
};

TEST_F(BundleTest, UnloadingTakesItsAssetsWithIt) {
    const auto request = Bundle::OpenAsync(path);
    Step();
    const Ref<TextAsset> table = request->bundle->Load<TextAsset>("Table");
    EXPECT_EQ(table->text, text);
    EXPECT_FALSE(request->bundle->Load<Object>("Table"));
    request->bundle->Unload();
    EXPECT_FALSE(table);
    EXPECT_FALSE(request->bundle);
}

TEST_F(BundleTest, NoFlippedOrMissingByteChangesAnAssetUnnoticed) {
    const std::string whole = ReadFile(path);
    for (size_t i = 0; i < whole.size(); ++i) {
        std::string flipped = whole;
        flipped[i] ^= 0x10;
        for (const std::string& damaged : {flipped, whole.substr(0, i)}) {
            WriteFile(path, damaged);
            try {
                const Ref<Bundle> bundle = Bundle::Open(path);
                const Ref<TextAsset> table = bundle->Load<TextAsset>("Table");
                EXPECT_TRUE(table && table->text == text) << "byte " << i;
                bundle->Unload();
            } catch (const Error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(path));
            }
        }
    }
}

}  // namespace
