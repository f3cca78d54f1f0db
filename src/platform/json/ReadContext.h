#pragma once
// Where a read is inside the document, so that an error names the member that caused it
// ("Jogador.Extrato.NuSaldoMoeda: expected a number, found a text").

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Json {

class ReadContext {
public:
    void EnterMember(std::string_view name) { path_.push_back(std::string(name)); }
    void EnterItem(std::size_t index) {
        // Appended piece by piece: "[" + std::string trips a false -Wrestrict in GCC 12 at -O3.
        std::string item = "[";
        item += std::to_string(index);
        item += ']';
        path_.push_back(std::move(item));
    }
    void Leave() { path_.pop_back(); }

    // Records the first failure with the current path; always returns false.
    bool Fail(std::string_view message) {
        if (error_.empty()) error_ = Where() + ": " + std::string(message);
        return false;
    }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    std::string Where() const {
        if (path_.empty()) return "document";
        std::string where;
        for (const std::string& part : path_) {
            if (!where.empty() && part.front() != '[') where += '.';
            where += part;
        }
        return where;
    }

    std::vector<std::string> path_;
    std::string error_;
};

} // namespace Platform::Json
