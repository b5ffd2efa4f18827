#pragma once
// The advertising and rating services the shell talks to. Until house
// adverts are built, every backend answers "unsupported", and the shell
// behaves as it does for a device without the service.
#include <string>
#include <string_view>

namespace et {

class Log;

class AdService {
public:
    virtual ~AdService() = default;
    virtual bool isSupported() const = 0;
    virtual void init(std::string_view banner_unit) = 0;
    virtual void showSmartBanner() = 0;
    virtual void destroyBanner() = 0;
    virtual void preloadInterstitial(std::string_view unit) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showPendingInterstitial() = 0;
};

class VideoAdService {
public:
    virtual ~VideoAdService() = default;
    virtual bool isSupported() const = 0;
    virtual void configure(std::string_view app_id, std::string_view zone) = 0;
    virtual void request() = 0;
};

class RatingService {
public:
    virtual ~RatingService() = default;
    virtual bool isSupported() const = 0;
};

// The answer of a platform that has none of these services.
class UnsupportedAds final : public AdService, public VideoAdService, public RatingService {
public:
    explicit UnsupportedAds(Log& log) : log_(log) {}
    bool isSupported() const override { return false; }
    void init(std::string_view) override { refuse("init"); }
    void showSmartBanner() override { refuse("showSmartBanner"); }
    void destroyBanner() override { refuse("destroyBanner"); }
    void preloadInterstitial(std::string_view) override { refuse("preloadInterstitial"); }
    bool interstitialReady() const override { return false; }
    void showPendingInterstitial() override { refuse("showPendingInterstitial"); }
    void configure(std::string_view, std::string_view) override { refuse("configure"); }
    void request() override { refuse("request"); }

private:
    void refuse(std::string_view what);
    Log& log_;
};

}  // namespace et
