// Screen fades: _Fade 0 shows the picture, 1 the fade colour (white when _WhiteTransition is 1,
// else black).
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D _MainTex;
uniform float _Fade;             // default 0
uniform float _WhiteTransition;  // default 0

out vec4 fragColor;

void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    vec3 target = vec3(clamp(_WhiteTransition, 0.0, 1.0));
    fragColor = vec4(mix(c.rgb, target, clamp(_Fade, 0.0, 1.0)), c.a);
}
