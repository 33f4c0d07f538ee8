enum Light {
    #[vexil(message = "Red", detailed_message = "This is very red")]
    Red,
    #[vexil(message = r"raw message", props(Red = "255", Blue = "0", k = r#"a "q""#))]
    Amber(u8),
    #[vexil(props(type = "t", k = "1"), props(k = "2",))]
    Green { x: u8 },
}
