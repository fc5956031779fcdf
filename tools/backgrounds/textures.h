#pragma once
// The painters of the background pictures, by file name.

#include <QImage>
#include <functional>
#include <map>
#include <string>

namespace textures {

using Painters = std::map<std::string, std::function<QImage()>>;

// Skies, water, ice, stone, wood, metal and plants.
void addNatureTextures(Painters& painters);
// Rugs, felt, knits, weaves, rope and curtains.
void addFabricTextures(Painters& painters);
// Bricks, stones, floors, mosaics, stained glass and puzzles: shapes that fill the plane.
void addTilingTextures(Painters& painters);
// Repeated motifs on a ground: dots, suits, gems, fans, scales, pills and a web.
void addOrnamentTextures(Painters& painters);

}  // namespace textures
