// SPDX-License-Identifier: MIT
// The start window's picture: four white dice tumbling down through the dark,
// from a small, distant one near the top to a large one at the bottom.
#version 3.7;
#declare PipR = 0.1;
#declare PipDepth = 0.04;
#include "dado.inc"

#ifndef (AreaN) #declare AreaN = 5; #end
global_settings { assumed_gamma 1.0 max_trace_level 8 }
background { rgb 0 }

camera {
  perspective
  location <0, 0, 0>
  look_at <0, 0, 1>
  right x * 450 / 359
  up y
  angle 40
}

light_source { <-14, 16, -6> color rgb 1.25
  area_light <3, 0, 0>, <0, 3, 0>, AreaN, AreaN adaptive 1 circular orient }
light_source { <18, 6, 30> color rgb <0.75, 0.8, 1.0> * 0.9 }   // cool rim from behind
light_source { <6, -8, -4> color rgb 0.10 shadowless }          // faint bounce from below

#declare T_White = texture {
  pigment { rgb <0.93, 0.92, 0.89> }
  finish { ambient 0 diffuse 0.85 specular 0.45 roughness 0.008
    reflection { 0.015, 0.12 fresnel on } }
}
#declare T_Black = texture {
  pigment { rgb 0.012 }
  finish { ambient 0 diffuse 0.5 specular 0.6 roughness 0.005 }
}
#declare WhiteDie = Die(0.1, T_White, T_Black, interior { ior 1.5 })

// clock runs from 0 to 1 over the exposure: regenerate.sh averages a few
// frames, so the dice blur a little along their fall and spin.
#macro Falling(Rot, Spin, Pos, Fall)
  object { WhiteDie rotate Rot rotate 0.2 * clock * Spin translate Pos + 0.4 * clock * Fall }
#end
// The path bends round the right of the start window's column of buttons and
// ends clear of the credit lines in the bottom-left corner.
Falling(<38, 20, 12>,    <9, 4, 0>,   <2.79, 5.11, 23>,  <-0.04, -0.22, 0>)
Falling(<-35, 62, -28>,  <-6, 8, 5>,  <3.15, 1.59, 16>,  <-0.04, -0.18, 0>)
Falling(<58, -28, 47>,   <7, -5, 6>,  <2.35, -0.29, 11>, <-0.03, -0.14, 0>)
Falling(<-28, 215, -15>, <-5, 4, -6>, <1.2, -1.52, 8.3>, <-0.02, -0.09, 0>)
