#include "engine/automation/QueryCommands.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

#include "engine/automation/CommandSupport.h"
#include "engine/automation/Selector.h"
#include "engine/automation/ViewInspector.h"
#include "engine/core/Runtime.h"
#include "engine/render/SdlPresenter.h"

namespace Engine::Automation {
namespace {

Answer Usage(const std::string& form) { return Answer::Fail("usage: " + form); }

// Answers at its first step, without a frame.
class Immediate : public Command {
public:
    explicit Immediate(std::function<Answer(DriverContext&)> run) : run_(std::move(run)) {}
    std::optional<Answer> Step(DriverContext& context) override { return run_(context); }

private:
    std::function<Answer(DriverContext&)> run_;
};

class Wait : public Command {
public:
    explicit Wait(double seconds) : seconds_(seconds) {}
    std::optional<Answer> Step(DriverContext& context) override {
        if (!end_) end_ = Now(context) + seconds_ - 1e-6;
        if (Now(context) >= *end_) return Answer::Ok();
        return std::nullopt;
    }

private:
    double seconds_;
    std::optional<double> end_;
};

class Frames : public Command {
public:
    explicit Frames(long count) : left_(count) {}
    std::optional<Answer> Step(DriverContext&) override {
        if (left_-- <= 0) return Answer::Ok();
        return std::nullopt;
    }

private:
    long left_;
};

class Expect : public RetriedCheck {
public:
    Expect(std::string selector, double within) : RetriedCheck(within), selector_(std::move(selector)) {}

protected:
    std::optional<Answer> Check(DriverContext& context, std::string& why) override {
        const Lookup found = Find(context, selector_);
        if (found.refusal) return found.refusal;
        if (found.view == nullptr) {
            why = found.why;
            return std::nullopt;
        }
        if (auto hidden = HiddenReason(context, *found.view)) {
            why = *hidden;
            return std::nullopt;
        }
        return Answer::Ok();
    }

private:
    std::string selector_;
};

class ExpectText : public RetriedCheck {
public:
    ExpectText(std::string selector, std::string expected, double within)
        : RetriedCheck(within), selector_(std::move(selector)), expected_(std::move(expected)) {}

protected:
    std::optional<Answer> Check(DriverContext& context, std::string& why) override {
        const Lookup found = Find(context, selector_);
        if (found.refusal) return found.refusal;
        if (found.view == nullptr) {
            why = found.why;
            return std::nullopt;
        }
        const std::optional<std::string> text = ViewInspector::TextWithin(*found.view);
        // A script writes a line break inside the expected text as \n, as answers show it.
        if (text && OnOneLine(*text) == expected_) return Answer::Ok();
        why = text ? "text is " + Quoted(*text) : Describe(*found.view) + " has no text";
        return std::nullopt;
    }

private:
    std::string selector_;
    std::string expected_;
};

class ExpectGone : public RetriedCheck {
public:
    ExpectGone(Selector selector, double within) : RetriedCheck(within), selector_(std::move(selector)) {}

protected:
    std::optional<Answer> Check(DriverContext& context, std::string& why) override {
        for (View* view : MatchAll(context.runtime, selector_, &ViewInspector::OwnText)) {
            if (!ViewInspector::WhyHidden(context.runtime, *view)) {
                why = Describe(*view) + " is still visible";
                return std::nullopt;
            }
        }
        return Answer::Ok();
    }

private:
    Selector selector_;
};

class Screenshot : public Command {
public:
    explicit Screenshot(std::filesystem::path path) : path_(std::move(path)) {}
    std::optional<Answer> Step(DriverContext& context) override {
        if (!requested_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
            if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ignored);
            context.presenter.ScreenshotAfterDraw(path_);
            requested_ = true;
            return std::nullopt;  // the next drawn frame is saved
        }
        if (std::filesystem::exists(path_)) return Answer::Ok();
        return Answer::Fail("could not save " + Quoted(path_.string()));
    }

private:
    std::filesystem::path path_;
    bool requested_ = false;
};

} // namespace

Made MakeWait(const std::vector<std::string>& words) {
    const auto seconds = words.size() == 2 ? ParseSeconds(words[1]) : std::nullopt;
    if (!seconds) return Usage("wait SECONDS");
    return std::make_unique<Wait>(*seconds);
}

Made MakeFrames(const std::vector<std::string>& words) {
    const auto count = words.size() == 2 ? ParseCount(words[1]) : std::nullopt;
    if (!count) return Usage("frames COUNT");
    return std::make_unique<Frames>(*count);
}

Made MakeExpect(const std::vector<std::string>& words) {
    if (words.size() < 2) return Usage("expect SELECTOR [within SECONDS]");
    auto within = ParseWithin(words, 2);
    if (auto* answer = std::get_if<Answer>(&within)) return *answer;
    return std::make_unique<Expect>(words[1], std::get<double>(within));
}

Made MakeExpectText(const std::vector<std::string>& words) {
    if (words.size() < 3) return Usage("expect-text SELECTOR TEXT [within SECONDS]");
    auto within = ParseWithin(words, 3);
    if (auto* answer = std::get_if<Answer>(&within)) return *answer;
    return std::make_unique<ExpectText>(words[1], words[2], std::get<double>(within));
}

Made MakeExpectGone(const std::vector<std::string>& words) {
    if (words.size() < 2) return Usage("expect-gone SELECTOR [within SECONDS]");
    auto within = ParseWithin(words, 2);
    if (auto* answer = std::get_if<Answer>(&within)) return *answer;
    auto selector = ParseSelector(words[1]);
    if (auto* error = std::get_if<SelectorError>(&selector)) return Answer::Fail("bad selector: " + error->reason);
    return std::make_unique<ExpectGone>(std::get<Selector>(std::move(selector)), std::get<double>(within));
}

Made MakePrint(const std::vector<std::string>& words) {
    if (words.size() != 2) return Usage("print SELECTOR");
    return std::make_unique<Immediate>([selector = words[1]](DriverContext& context) {
        const Lookup found = Find(context, selector);
        if (found.refusal) return *found.refusal;
        if (found.view == nullptr) return Answer::Fail(found.why);
        return Answer::Ok(ViewInspector::Printable(*found.view));
    });
}

Made MakeDump(const std::vector<std::string>& words) {
    if (words.size() != 2) return Usage("dump FILE");
    return std::make_unique<Immediate>([path = std::filesystem::path(words[1])](DriverContext& context) {
        std::error_code ignored;
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << ViewInspector::DumpJson(context.runtime) << '\n';
        out.close();
        if (!out) return Answer::Fail("could not write " + Quoted(path.string()));
        return Answer::Ok();
    });
}

Made MakeScreenshot(const std::vector<std::string>& words) {
    if (words.size() != 2) return Usage("screenshot FILE");
    return std::make_unique<Screenshot>(words[1]);
}

Made MakeScene(const std::vector<std::string>& words) {
    if (words.size() != 1) return Usage("scene");
    return std::make_unique<Immediate>(
        [](DriverContext& context) { return Answer::Ok(context.runtime.scenes().activeScene()); });
}

Made MakeQuit(const std::vector<std::string>& words) {
    if (words.size() != 1) return Usage("quit");
    return std::make_unique<Immediate>([](DriverContext& context) {
        context.quitRequested = true;
        return Answer::Ok();
    });
}

} // namespace Engine::Automation
