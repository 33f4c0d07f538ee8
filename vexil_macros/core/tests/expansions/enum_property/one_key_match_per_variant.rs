// input:
enum Color {
    #[vexil(props(Red = "255", Blue = "0", Green = "0"))]
    Red,
    // Pairs of several items in the order written; of a repeated
    // key the first answers, and a raw key is named without `r#`.
    #[vexil(props(r#type = "t", k = "1"), props(k = "2",))]
    Named {
        a: u8,
    },
    Tuple(u8, u8),
}

// expands to:
#[automatically_derived]
impl ::vexil::EnumProperty for Color {
    fn get_str(
        &self,
        __vexil_prop: &::core::primitive::str
    ) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            &Color::Red => {
                match __vexil_prop {
                    "Red" => ::core::option::Option::Some("255"),
                    "Blue" => ::core::option::Option::Some("0"),
                    "Green" => ::core::option::Option::Some("0"),
                    _ => ::core::option::Option::None
                }
            },
            &Color::Named { .. } => {
                match __vexil_prop {
                    "type" => ::core::option::Option::Some("t"),
                    "k" => ::core::option::Option::Some("1"),
                    _ => ::core::option::Option::None
                }
            },
            &Color::Tuple(..) => {
                match __vexil_prop {
                    _ => ::core::option::Option::None
                }
            }
        }
    }
}
