// Generated code must neither capture nor be captured by the user's names:
// constants, fields and macros that share a name with something the
// expansion uses.
#![allow(non_upper_case_globals, dead_code, unused_macros, deprecated)]
#![allow(clippy::to_string_trait_impl)]

mod user_constants {
    // A constant in scope turns a binding or parameter of its name into a
    // pattern; none of these may change what the derives do.
    const f: u8 = 1;
    const s: u8 = 2;
    const x: u8 = 3;
    const value: u8 = 4;
    const text: u8 = 5;

    #[derive(vexil::EnumString, vexil::Display, vexil::IntoStaticStr, vexil::AsRefStr)]
    #[vexil(ascii_case_insensitive)]
    enum Color {
        Red,
        #[vexil(to_string = "dark {shade}")]
        Dark {
            shade: u8,
        },
        #[vexil(default)]
        Other(String),
    }

    #[derive(vexil::ToString)]
    enum Plain {
        Red,
        #[vexil(default)]
        Other(String),
    }

    #[test]
    fn derives_ignore_constants_of_their_local_names() {
        use std::str::FromStr;
        assert!(matches!(Color::from_str("RED"), Ok(Color::Red)));
        assert!(matches!(
            Color::try_from("dark {shade}"),
            Ok(Color::Dark { shade: 0 })
        ));
        assert!(matches!(Color::from_str("teal"), Ok(Color::Other(ref t)) if t == "teal"));
        assert_eq!(format!("{:>5}", Color::Red), "  Red");
        assert_eq!(Plain::Other("y".into()).to_string(), "y");
        assert_eq!(Plain::Red.to_string(), "Red");
        assert_eq!(format!("{}", Color::Dark { shade: 7 }), "dark 7");
        assert_eq!(format!("{}", Color::Other("x".into())), "x");
        let name: &'static str = Color::Red.into();
        assert_eq!(name, "Red");
        assert_eq!(Color::Other(String::new()).as_ref(), "Other");
    }
}

mod user_fields {
    // A field named like the formatter parameter.
    #[derive(vexil::Display, vexil::EnumString)]
    enum Shape {
        #[vexil(to_string = "f={f} s={s}")]
        Point {
            f: u8,
            s: u8,
        },
        Line {
            f: u8,
        },
    }

    #[test]
    fn fields_named_like_parameters_are_interpolated() {
        assert_eq!(Shape::Point { f: 1, s: 2 }.to_string(), "f=1 s=2");
        assert_eq!(Shape::Line { f: 1 }.to_string(), "Line");
        assert!(matches!("Line".parse::<Shape>(), Ok(Shape::Line { f: 0 })));
    }
}

mod user_macros_and_traits {
    // Macros and a trait that shadow the prelude's.
    macro_rules! format {
        ($($t:tt)*) => {
            ::std::string::String::from("shadowed")
        };
    }
    macro_rules! panic {
        ($($t:tt)*) => {
            ()
        };
    }
    trait Default {
        fn default() -> Self;
    }

    #[derive(vexil::ToString)]
    enum Plain {
        A,
        #[vexil(disabled)]
        Hidden,
    }

    #[derive(vexil::Display, vexil::EnumString)]
    enum Message {
        #[vexil(to_string = "code {code}")]
        Code {
            code: u16,
        },
        Tuple(u8, u8),
        #[vexil(disabled)]
        Hidden,
    }

    #[test]
    fn shadowing_macros_and_traits_change_nothing() {
        assert_eq!(std::format!("{}", Message::Code { code: 7 }), "code 7");
        assert!(matches!(
            "Tuple".parse::<Message>(),
            Ok(Message::Tuple(0, 0))
        ));
        assert_eq!(Message::Tuple(1, 2).to_string(), "Tuple");
        assert_eq!(Plain::A.to_string(), "A");
        assert!(std::panic::catch_unwind(|| std::format!("{}", Message::Hidden)).is_err());
        assert!(std::panic::catch_unwind(|| Plain::Hidden.to_string()).is_err());
    }
}
