#pragma once
// The two inline markups that colour runs of a text, and the plain-text run that keeps outside text from
// being read as markup.
//
// Colour tags: "[color=" + six hexadecimal digits (red, green, blue; either case, no "#") + "]", the run's
// text, "[/color]". Value elements: "[txt c3b:" + red "," green "," blue (decimal, 0 to 255) + " val:", the
// run's text, "]". Text outside them is a plain run, drawn in the default colour of whoever shows it.
// Runs are not nested: inside a run everything up to its closing mark is the run's text.
//
// Anything that is not exactly an opening tag of the markup being read (a colour of five or seven digits,
// a "#", a number above 255, a stray closing mark) is shown as the text it is. An opening tag without its
// closing mark colours the rest of the text. Empty runs are left out.
//
// Names, chat lines, notices and any other text that players wrote must be put into marked text through
// escapeRichText, never as they stand: a "\" before "[", "]" or "\" makes that character plain text, in
// either markup and inside or outside a run.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/media/RichTextRuns.h"

enum class RichMarkup { ColorTag, Value };

// The runs of a marked text, in text order.
std::vector<engine::RichTextRun> splitRichText(std::string_view text, RichMarkup markup);

// The text as a plain-text run: marked text made of it shows exactly these characters, uncoloured by
// anything they hold.
std::string escapeRichText(std::string_view text);

// The colour as the value markup reads it: "255,0,0" for pure red.
std::string getRichColorForC3b(engine::Color3B color);
