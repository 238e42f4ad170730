#pragma header
uniform float a; /* uniform float b;
uniform