#include "platform/nrbf/SystemTypes.h"

#include <array>

namespace Platform::Nrbf {
namespace {

constexpr std::array<std::int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,
    89,      107,     131,     163,     197,     239,     293,     353,     431,     521,
    631,     761,     919,     1103,    1327,    1597,    1931,    2333,    2801,    3371,
    4049,    4861,    5839,    7013,    8419,    10103,   12143,   14591,   17519,   21023,
    25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,   108631,  130363,
    156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559,
    5999471, 7199369};

bool IsPrime(std::int64_t candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

// The smallest table prime not below `minimum`; past the table, the next odd prime that is not
// one more than a multiple of 101 (such primes hash badly with the collections' hash step).
std::int32_t PrimeAtLeast(std::int64_t minimum) {
    for (std::int32_t prime : kPrimes) {
        if (prime >= minimum) return prime;
    }
    for (std::int64_t candidate = minimum | 1; candidate < 0x7FFFFFFF; candidate += 2) {
        if (IsPrime(candidate) && (candidate - 1) % 101 != 0) return static_cast<std::int32_t>(candidate);
    }
    return static_cast<std::int32_t>(minimum);
}

} // namespace

std::string SystemTypes::Qualified(std::string_view typeName, std::string_view library) {
    std::string name(typeName);
    name.append(", ").append(library);
    return name;
}

std::string SystemTypes::Generic(std::string_view base, std::initializer_list<std::string> arguments) {
    std::string name(base);
    name += '[';
    bool first = true;
    for (const std::string& argument : arguments) {
        if (!first) name += ',';
        name.append("[").append(argument).append("]");
        first = false;
    }
    name += ']';
    return name;
}

bool SystemTypes::IsInstanceOf(std::string_view className, std::string_view genericBase) {
    return className.size() > genericBase.size() && className.starts_with(genericBase) &&
           className[genericBase.size()] == '[';
}

std::int32_t SystemTypes::ListCapacity(std::size_t count) {
    if (count == 0) return 0;
    std::int64_t capacity = 4;
    while (capacity < static_cast<std::int64_t>(count)) capacity *= 2;
    return static_cast<std::int32_t>(capacity);
}

std::int32_t SystemTypes::DictionaryHashSize(std::size_t count) {
    std::int32_t size = 0;
    for (std::size_t held = 0; held < count; ++held) {
        if (size == 0) {
            size = PrimeAtLeast(0);
        } else if (held == static_cast<std::size_t>(size)) {
            size = PrimeAtLeast(2 * static_cast<std::int64_t>(held));
        }
    }
    return size;
}

} // namespace Platform::Nrbf
