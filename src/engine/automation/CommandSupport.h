#pragma once
// Pieces the automation commands share: reading numbers and `within S`, finding the view a
// selector names, and the clock the commands wait on.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/automation/Answer.h"
#include "engine/automation/Command.h"

namespace Engine {
class View;
}

namespace Engine::Automation {

std::optional<double> ParseSeconds(const std::string& text);
std::optional<long> ParseCount(const std::string& text);
// Any finite number, negative ones too (distances).
std::optional<double> ParseSigned(const std::string& text);

// The seconds of an optional trailing "within S" at words[from]; 0 when absent. An answer when
// the words there are anything else.
std::variant<double, Answer> ParseWithin(const std::vector<std::string>& words, std::size_t from);

// The view a selector names. `refusal` answers a malformed selector; otherwise `view` is null
// when nothing matches, and `why` says so.
struct Lookup {
    View* view = nullptr;
    std::optional<Answer> refusal;
    std::string why;
};
Lookup Find(DriverContext& context, const std::string& selector);

// Why the view cannot be seen ("matched but hidden: …"), or none when it can.
std::optional<std::string> HiddenReason(DriverContext& context, const View& view);

std::string Quoted(const std::string& text);
std::string Describe(const View& view);

// Unscaled seconds: commands wait in real (or simulated) time, whatever the game's time scale.
double Now(const DriverContext& context);

// A check that is retried after every frame until it passes or its time is up; the last
// failure is the answer then.
class RetriedCheck : public Command {
public:
    explicit RetriedCheck(double within) : within_(within) {}
    std::optional<Answer> Step(DriverContext& context) final;

protected:
    // None while the check fails (with `why` set), or the answer once it passes.
    virtual std::optional<Answer> Check(DriverContext& context, std::string& why) = 0;

private:
    double within_;
    std::optional<double> deadline_;
};

} // namespace Engine::Automation
