// The screen effect of scene changes, on the way from the game picture to the screen.
// _Fade 0..1 turns the picture towards black, or white when _WhiteTransition is 1. A wipe covers
// every pixel whose mask value (red of _TransitionTex, laid over the picture with its centre on
// _XPos, _YPos) is below _Cutoff; _Cutoff 1 covers everything. Outside the picture (a picture
// shrunk on the screen) is black.
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D _MainTex;
uniform sampler2D _TransitionTex;
uniform float _Fade;             // default 0
uniform float _WhiteTransition;  // default 0
uniform float _Cutoff;           // default 0
uniform float _XPos;             // default 0.5
uniform float _YPos;             // default 0.5

out vec4 fragColor;

void main() {
    if (v_uv.x < 0.0 || v_uv.y < 0.0 || v_uv.x > 1.0 || v_uv.y > 1.0) {
        fragColor = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    vec3 c = (texture(_MainTex, v_uv) * v_color).rgb;
    c = mix(c, vec3(clamp(_WhiteTransition, 0.0, 1.0)), clamp(_Fade, 0.0, 1.0));
    if (_Cutoff > 0.0) {
        vec2 m = clamp(v_uv - vec2(_XPos, _YPos) + 0.5, 0.0, 1.0);
        if (_Cutoff >= 1.0 || texture(_TransitionTex, m).r < _Cutoff) c = vec3(0.0);
    }
    fragColor = vec4(c, 1.0);
}
