// SPDX-License-Identifier: MIT
// The game window's picture: two red translucent casino dice on a black
// mirror, the backdrop fading from dark grey at the top to black.
#version 3.7;
#include "casino.inc"

global_settings { assumed_gamma 1.0 max_trace_level 24 adc_bailout 0.002 }

#ifndef (AreaN) #declare AreaN = 5; #end
#declare Ratio = 283 / 353;
camera {
  perspective
  location <0.3, 2.1, -6.1>
  look_at <-0.1, 0.6, 0.45>
  right x * Ratio
  up y
  angle 30
}

// Key light high at the left, a rim light behind the dice, a faint fill.
light_source { <-5, 8, -3.5> color rgb 1.35
  area_light <2.4, 0, 0>, <0, 0, 2.4>, AreaN, AreaN adaptive 1 circular orient }
light_source { <3.5, 4.5, 7> color rgb <1.0, 0.92, 0.85> * 1.3
  area_light <2, 0, 0>, <0, 2, 0>, AreaN, AreaN adaptive 1 circular orient }
light_source { <6, 2.5, -5> color rgb 0.22 shadowless }
// Low behind the dice: a glint on the top faces and light through the glass.
light_source { <0.8, 1.6, 9> color rgb <1, 0.9, 0.8> * 1.2 }

// Soft boxes the camera never sees: the dice mirror them as long highlights.
#declare Softbox = box { <-1, -0.02, -1>, <1, 0.02, 1>
  texture { pigment { rgb 1 } finish { emission 1.6 diffuse 0 } }
  no_shadow no_image }
object { Softbox scale <1.6, 1, 0.8> rotate -35 * z translate <-3.6, 4.6, -1.2> }

// Backdrop: dark grey at the top fading to black at the horizon.
plane { -z, -9
  texture {
    pigment { function { min(max(y / 3.6, 0), 1) }
      color_map { [0.0 rgb 0] [0.12 rgb 0.002] [0.5 rgb 0.02] [1.0 rgb 0.085] } }
    finish { ambient 0 emission 1 diffuse 0 }
  }
  no_reflection  // the floor and the dice mirror black, not this
}

// Piano-black floor: a faint mirror straight down, a strong one at grazing angles.
plane { y, 0
  texture {
    pigment { rgb 0.004 }
    finish { ambient 0 diffuse 0.05
      reflection { 0.22, 0.85 falloff 2.5 } }
  }
}

// Back die: its lettered face turned to the camera.
object { CasinoDie rotate -90 * x rotate 28 * y translate <-0.85, 0.5, 1.9> }
// Front die, larger, on the right: the lettered face up.
object { CasinoDie rotate -33 * y translate <0.36, 0.5, -0.45> }
