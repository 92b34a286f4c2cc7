#pragma once
// The pixel sizes of the game's pictures (config/pictureSizes.json, docs/pictures.md), handed to the engine
// for the pictures that are not there, so that nodes showing them keep their size.

// Reads the table through the resource search paths; a missing or broken file leaves every missing
// picture at the engine's default size.
void loadPictureSizeTable();
