#pragma once

#include "engine/scene/Template.h"

#include <string>

// Small helpers that the whole game uses.
namespace kestrune::Utility {

// As in "1,234,567", grouped as the language of the texts groups thousands.
std::string IntToFormattedString(int value);

// Makes an object under `parent` and answers its T. Null without a template, or when the object has no T.
template <class T>
T* Instantiate(const Template* source, Object* parent) {
    return source ? source->Instantiate(parent).Get<T>() : nullptr;
}

} // namespace kestrune::Utility
