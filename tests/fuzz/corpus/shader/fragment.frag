#pragma header
uniform float uTime;
uniform vec3 uColor[2];
uniform sampler2D uNoise;
uniform bool uOn;
/* uniform int uHidden; */
void main() {
	#pragma body
	gl_FragColor *= uTime;
}
