#include <span>

#include "engine/platform/Device.h"
#include "engine/platform/Native.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/RateMe.h"
#include "services/sdkbridge/QDPCore.h"
#include "services/sdkbridge/SdkStandIn.h"
#include "support/EngineTest.h"

using testing::AllOf, testing::ElementsAre, testing::EndsWith, testing::IsEmpty, testing::Not, testing::SizeIs;

/// The SDK-backed service over the bridge and the stand-in, with every signal and callback noted in order.
class BridgeTest : public EngineTest {
protected:
    BridgeTest() {
        PublishingServices::Choose(PublishingServices::Implementation::Sdk);
        SdkStandIn::Install();
        Service().SetPrivacyConsent(true);
        Service().Setup();
        // Lets the messages caused by the set-up arrive before anything is subscribed, so that
        // each test starts with nothing heard.
        Deliver();
        PublishingServices::PauseGameMusicEvent.Subscribe(
            this, [this](bool mute) { heard.push_back(mute ? "mute" : "unmute"); });
        PublishingServices::OnRemoteConsentModeReady.Subscribe(this, [this](bool) { heard.push_back("consent"); });
        PublishingServices::LoggedIn.Subscribe(this, Note("in"));
        PublishingServices::PurchaseComplete.Subscribe(
            this, [this](const std::string& id, bool bought) { heard.push_back(fmt::format("{} {}", id, bought)); });
    }

    static PublishingServices& Service() { return *PublishingServices::Instance; }
    // The text is copied into the callback, which may run frames after the argument is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
    void ShowVideo() {
        Service().ShowRewardingAd([this](bool reward) { heard.push_back(reward ? "reward" : "no reward"); });
    }

    std::vector<std::string> Deliver() {
        Step(2);
        // Hands over the list and leaves it empty, so each expectation covers only what came since
        // the previous delivery.
        return std::exchange(heard, {});
    }

    std::vector<std::string> Receive(std::string method, std::string text = "") {
        Native::PostMessage(QDPCore::receiverObject, std::move(method), std::move(text));
        return Deliver();
    }

    std::vector<std::string> heard;
};

TEST_F(BridgeTest, AVideoAnswersInALaterFrameEvenWhileTimeStandsStill) {
    // Frames go on while game time stands still, so an answer that waited for game time would
    // never come.
    Time::SetScale(0);
    ShowVideo();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Deliver(), ElementsAre("mute", "unmute", "reward"));
    // The callback was used up by the first close. A second close that promises a reward must find
    // nobody left to give it to.
    EXPECT_THAT(Receive("OnRewardedAdsClosed", R"({"shouldReward":true})"), Not(testing::Contains("reward")));
}

TEST_F(BridgeTest, OfflineNothingWaitsForEver) {
    Device::facts.networkReachable = false;
    ShowVideo();
    Service().ShowInterstitialAd(InterstitialLocation::Fail, Note("interstitial"));
    Service().ShowMoreApps(Note("apps"));
    Service().PurchaseItem("pack");
    // Each of the four requests is answered, and as a failure where it can fail. There is no
    // "mute", because nothing was shown.
    EXPECT_THAT(Deliver(), ElementsAre("no reward", "interstitial", "apps", "pack false"));
}

TEST_F(BridgeTest, OnlyTheNewestInterstitialCallsBack) {
    Service().ShowInterstitialAd(InterstitialLocation::Fail, Note("first"));
    Service().ShowInterstitialAd(InterstitialLocation::InScene, Note("second"));
    // The second request replaces the callback of the first. How often the sound changed is left
    // open here, so only the notes of the callbacks are checked.
    EXPECT_THAT(Deliver(), AllOf(testing::Contains("second").Times(1), Not(testing::Contains("first"))));
    Service().ShowInterstitialAd(InterstitialLocation::SessionStart, Note("start"));
    // The ad is shown, as the sound going off and on proves, but at this location its callback is
    // not run.
    EXPECT_THAT(Deliver(), ElementsAre("mute", "unmute"));
}

TEST_F(BridgeTest, SoundReturnsWhenTheLastSurfaceCloses) {
    Receive("OnInterstitialShown");
    Receive("OnRewardedAdsShown");
    // Two surfaces are open and one closes, so the sound must stay off; only the second close
    // brings "unmute".
    EXPECT_THAT(Receive("OnInterstitialClosed"), IsEmpty());
    EXPECT_THAT(Receive("OnRewardedAdsClosed", R"({"shouldReward":false})"), ElementsAre("unmute"));
}

TEST_F(BridgeTest, AMalformedMessageIsLoggedAndChangesNothing) {
    for (const char* method :
         {"OnRemoteConsentModeReady", "OnBannersStatusChange", "OnPurchaseResult", "OnPurchasesRestored"}) {
        // Four methods with five texts make 20 bad messages. The last text is valid JSON whose
        // fields hold unusable values: an unknown consent type, a word for a truth value and a
        // number for an id.
        for (const char* text : {"", "{", "[]", "{}", R"({"consentFormType":"SOME","shouldReward":"maybe","id":3})"}) {
            EXPECT_THAT(Receive(method, text), IsEmpty()) << method << text;
            EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(fmt::format("{} failed to serialize message.", method))))
                << text;
        }
    }
    // A good message still gets through afterwards, so the bad ones have not left the receiver
    // stuck.
    EXPECT_THAT(Receive("OnRemoteConsentModeReady", R"({"consentFormType":"no_purchase"})"), ElementsAre("consent"));
}

namespace {

using Arguments = std::vector<NativeValue>;
using Answer = std::function<NativeValue(NativeObject& inner, const Arguments&)>;

/// Passes every call on to `inner`, except the one that it answers itself.
class Intercept final : public NativeObject {
public:
    // The method name is kept as a view, so its characters must outlive this object; string
    // literals do.
    Intercept(std::shared_ptr<NativeObject> inner, std::string_view method, Answer answer)
        : inner(std::move(inner)), method(method), answer(std::move(answer)) {}

    NativeValue Call(std::string_view called, const Arguments& arguments) override {
        // The answer is given the inner object, so it can still make the real call and change only
        // the result.
        return called == method ? answer(*inner, arguments) : inner->Call(called, arguments);
    }

private:
    std::shared_ptr<NativeObject> inner;
    std::string_view method;
    Answer answer;
};

/// `object` with the call at the end of `path`, a chain of getters, answered by `answer`.
std::shared_ptr<NativeObject> Override(std::shared_ptr<NativeObject> object, std::span<const std::string_view> path,
                                       Answer answer) {
    // Works down the path one getter at a time. For four names, the first level makes the real
    // getInstance call and wraps its result with the remaining three, and so on until one name is
    // left and the given answer itself is used. The path must not be empty, and the array behind
    // it must live as long as calls are made.
    if (path.size() > 1) {
        // The lambda copies the present answer before the assignment replaces it, so it calls the
        // next step and not itself.
        answer = [path, answer](NativeObject& inner, const Arguments& arguments) -> NativeValue {
            // This throws if the getter returned something other than an object, so every name but
            // the last has to be a getter of one.
            const auto got = std::get<std::shared_ptr<NativeObject>>(inner.Call(path.front(), arguments));
            return Override(got, path.subspan(1), answer);
        };
    }
    return std::make_shared<Intercept>(std::move(object), path.front(), std::move(answer));
}

}  // namespace

TEST_F(BridgeTest, AVideoWhoseCloseCannotBeReadCountsAsFailed) {
    constexpr std::string_view showVideo[] = {"getInstance", "getServiceManager", "getRewardedAds", "show"};
    std::string closing;
    // The class registered so far is looked up first and wrapped, and the wrapper then takes over
    // its name.
    Native::RegisterClass(QDPCore::entryClass,
                          Override(Native::FindClass(QDPCore::entryClass), showVideo,
                                   [&closing](NativeObject&, const Arguments&) -> NativeValue {
                                       Native::PostMessage(QDPCore::receiverObject, "OnRewardedAdsShown", "");
                                       // The text is captured by reference, so one registration
                                       // serves every text that the loop below assigns.
                                       Native::PostMessage(QDPCore::receiverObject, "OnRewardedAdsClosed", closing);
                                       return true;
                                   }));
    for (const char* text : {"", "{}", "[]", R"({"shouldReward":"maybe"})"}) {
        closing = text;
        ShowVideo();
        // Even when the close cannot be read, the sound must return and the caller must get an
        // answer, or the game would stay silent and wait.
        EXPECT_THAT(Deliver(), ElementsAre("mute", "unmute", "no reward")) << text;
        EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("OnRewardedAdsClosed failed to serialize message."))) << text;
    }
}

TEST_F(BridgeTest, ConsentThatIsUnknownCountsAsGiven) {
    Service().SetPrivacyConsent(false);
    EXPECT_FALSE(Service().ArePersonalizedAdsAccepted());
    EXPECT_TRUE(Service().ShouldShowPrivacySettings());
    // Forgetting the user is not the same as refusing: the refusal above turned personalised ads
    // off, and without any decision they are on again.
    Service().ForgetUser();
    EXPECT_TRUE(Service().ArePersonalizedAdsAccepted());
    EXPECT_FALSE(Service().ShouldShowPrivacySettings());
}

TEST_F(BridgeTest, ASecondSetUpMakesNoSecondReceiver) {
    // The constructor has already set the service up once. With a second receiver, the login and
    // the purchase below would each be heard twice.
    Service().Setup();
    Service().LoginGameServices();
    Service().PurchaseItem("App_VALUEPACK01");
    EXPECT_THAT(Deliver(), ElementsAre("in", "App_VALUEPACK01 true"));
    // Bought under a prefixed name in capitals and found under the plain one, so neither the
    // prefix nor the case may matter.
    EXPECT_TRUE(Service().IsPurchased("valuepack01"));
    EXPECT_THAT(Object::Roots(), SizeIs(1));
}

TEST(RateMe, ALookupWithoutAResultIsAnError) {
    // This ID is above 4294967295, the largest unsigned 32-bit number, so it must be read with a
    // wider type and come back digit for digit.
    EXPECT_EQ(RateMe::ReadTrackId(R"({"resultCount":1,"results":[{"trackId":6400000001}]})"), "6400000001");
    for (const char* reply : {"", "<html>", "[]", R"({"resultCount":0,"results":[]})", R"({"results":[{}]})"}) {
        EXPECT_EQ(RateMe::ReadTrackId(reply), std::nullopt) << reply;
    }
}
