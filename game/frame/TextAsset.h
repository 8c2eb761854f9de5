// A text resource as the loader hands it over: its name and its whole text.
#pragma once

#include <string>

/// A loaded text resource (a balance table), named by its resource name ("floor").
struct TextAsset {
    std::string name;
    std::string text;
};
