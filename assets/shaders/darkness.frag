// The dark-level overlay: black, as opaque as _Effect (0 clear, 1 black) allows.
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D _MainTex;
uniform float _Effect;  // default 0

out vec4 fragColor;

void main() {
    float a = texture(_MainTex, v_uv).a * v_color.a * clamp(_Effect, 0.0, 1.0);
    fragColor = vec4(0.0, 0.0, 0.0, a);
}
