// SPDX-License-Identifier: MIT
// The program's emblem: an orange die with dark grey pips on a dark grey tile
// with rounded corners. Rendered with an alpha channel: outside the tile is
// transparent.
#version 3.7;
// Larger pips than on a real die, so that they still show at 16 pixels.
#declare PipR = 0.12;
#declare PipDepth = 0.035;
#declare PipSpacing = 0.27;
#include "dado.inc"

global_settings { assumed_gamma 1.0 }
background { rgbt <0, 0, 0, 1> }

camera {
  orthographic
  location <0, 0, -10>
  look_at <0, 0, 0>
  right x * 2.06
  up y * 2.06
}

light_source { <-6, 9, -10> color rgb 1.0
  area_light <2, 0, 0>, <0, 2, 0>, 5, 5 adaptive 1 circular orient }
light_source { <8, 2, -6> color rgb 0.35 shadowless }

// The tile: a slab with rounded corners and softly bevelled edges.
object {
  Round_Box(<-1, -1, 0>, <1, 1, 0.4>, 0.3, 0)
  texture {
    pigment { gradient y color_map { [0 rgb 0.035] [1 rgb 0.11] } scale 2 translate -y }
    finish { ambient 0.08 diffuse 0.7 specular 0.12 roughness 0.06 }
  }
}

#declare T_Orange = texture {
  pigment { rgb <1.0, 0.30, 0.01> }
  finish { ambient 0.12 diffuse 0.85 specular 0.5 roughness 0.02 }
}
#declare T_DarkPip = texture {
  pigment { rgb 0.045 }
  finish { ambient 0.05 diffuse 0.6 specular 0.2 roughness 0.05 }
}

// The die turned to show three faces, corner towards the viewer.
object {
  Die(0.12, T_Orange, T_DarkPip, interior { })
  rotate 45 * y
  rotate -33 * x
  scale 1.08
  translate <0, -0.05, -0.9>
}
