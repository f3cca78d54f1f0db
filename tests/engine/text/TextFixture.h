#pragma once
// A fresh rasterizer on the real DejaVu fonts for each test, and a short way to build requests.

#include <gtest/gtest.h>

#include <string>

#include "engine/text/TextRasterizer.h"

namespace TextTesting {

class TextTest : public ::testing::Test {
public:
    Engine::TextRasterizer text;

    static Engine::TextRequest Request(std::string value, Engine::Vec2 box = {}) {
        Engine::TextRequest request;
        request.text = std::move(value);
        request.fontSize = 20;
        request.boxSize = box;
        request.richText = false;
        return request;
    }

    // The unwrapped width of a plain line, as the layout measures it.
    float WidthOf(const std::string& value, bool bold = false) {
        Engine::TextRequest request = Request(value);
        request.bold = bold;
        return text.Measure(request)->preferredSize.x;
    }
};

} // namespace TextTesting
