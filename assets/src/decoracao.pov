// SPDX-License-Identifier: MIT
// The decorative picture: two red casino dice tumbling over a green table
// with its printed betting layout, three stacks of chips in front.
// regenerate.sh adds the far lamps out of focus and darkens the bottom
// towards deep blue afterwards.
#version 3.7;
#include "casino.inc"
#include "rand.inc"

#ifndef (AreaN) #declare AreaN = 5; #end
global_settings { assumed_gamma 1.0 max_trace_level 24 adc_bailout 0.002 }
background { rgb 0 }

camera {
  perspective
  location <0, 3.9, -5.4>
  look_at <0, 0.55, 0.55>
  right x * 250 / 325
  up y
  angle 42
}

// A warm lamp over the table and a cooler fill from the front.
light_source { <-1.0, 9, -1.5> color rgb <1.0, 0.95, 0.85> * 1.5
  spotlight point_at <0, 0, 0.3> radius 20 falloff 40 tightness 1
  area_light <2.5, 0, 0>, <0, 0, 2.5>, AreaN, AreaN adaptive 1 circular orient }
light_source { <4, 3, -7> color rgb <0.8, 0.85, 1.0> * 0.35 }
light_source { <-2, 3, 8> color rgb 0.6 }  // rim light through the dice

#declare Softbox = box { <-1, -0.02, -1>, <1, 0.02, 1>
  texture { pigment { rgb 1 } finish { emission 1.5 diffuse 0 } }
  no_shadow no_image }
object { Softbox scale <1.5, 1, 1.0> translate <-1, 6, 1> }

// The table: felt with the layout printed on it, seen in perspective, its far
// edge fading into the dark.
#declare TableW = 7.2;
plane { y, 0
  texture { pigment { rgb <0.05, 0.42, 0.2> * 0.62 } finish { ambient 0 diffuse 0.8 } }
  texture {
    pigment { image_map { png "mesa.png" interpolate 2 once } rotate 90 * x
      translate <-0.5, 0, -0.5> scale <TableW, 1, TableW * 1000 / 1600> translate <0, 0, 1.3> }
    finish { ambient 0 diffuse 0.8 }
  }
}

// The padded rail round the far end of the table, and the dark beyond it.
cylinder { <-14, 0.22, 6.4>, <14, 0.22, 6.4>, 0.4
  texture { pigment { rgb <0.16, 0.06, 0.03> }
    finish { ambient 0 diffuse 0.6 specular 0.5 roughness 0.02 } } }
box { <-1e4, -1, 6.4>, <1e4, 0.46, 1e4> texture { pigment { rgb 0.004 } finish { ambient 0 diffuse 0.3 } } }

// A casino chip: a disc with white spots round the edge and an inlay on top.
#macro Chip(Col)
  union {
    cylinder { <0, 0, 0>, <0, 0.075, 0>, 0.36
      texture { pigment { radial frequency 8
          color_map { [0 rgb Col] [0.62 rgb Col] [0.62 rgb 0.92] [1 rgb 0.92] } }
        finish { ambient 0 diffuse 0.8 specular 0.25 roughness 0.03 } } }
    cylinder { <0, 0.074, 0>, <0, 0.0765, 0>, 0.245
      texture { pigment { rgb Col * 0.8 + 0.1 }
        finish { ambient 0 diffuse 0.75 specular 0.4 roughness 0.02 } } }
    torus { 0.2, 0.012 translate 0.0765 * y
      texture { pigment { rgb 0.9 } finish { ambient 0 diffuse 0.8 } } }
  }
#end

#macro Stack(Col, N, Seed)
  #local R = seed(Seed);
  union {
    #local I = 0;
    #while (I < N)
      object { Chip(Col) rotate 360 * rand(R) * y
        translate <0.025 * (rand(R) - 0.5), 0.077 * I, 0.025 * (rand(R) - 0.5)> }
      #local I = I + 1;
    #end
  }
#end

object { Stack(<0.78, 0.04, 0.05>, 9, 11)  translate <-1.05, 0, -2.2> }
object { Stack(<0.05, 0.16, 0.62>, 7, 23)  translate <-0.05, 0, -2.45> }
object { Stack(<0.04, 0.45, 0.12>, 11, 37) translate <0.95, 0, -2.1> }

// The two dice in mid-throw over the table.
object { CasinoDie rotate <-90, 0, 0> rotate <22, -28, 16> scale 1.1 translate <-0.7, 1.55, 0.6> }
object { CasinoDie rotate <0, 0, 90> rotate <-24, 38, -18> scale 1.1 translate <0.72, 0.95, -0.35> }
