#pragma once
// application/x-www-form-urlencoded bodies.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FormField {
    std::string name;
    std::string value;
};

// Every byte but ASCII letters, digits and "*-._" is written as %XX (the text's UTF-8 bytes);
// a space becomes '+'. So "&", "=" and "+" inside a value can never split or join fields.
std::string FormEncode(std::string_view text);

// "name=value&name=value", fields in the given order.
std::string EncodeForm(const std::vector<FormField>& fields);

}  // namespace engine
