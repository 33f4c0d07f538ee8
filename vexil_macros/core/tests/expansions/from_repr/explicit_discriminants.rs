// input:
#[repr(u8)]
enum Vehicle {
    Car = 1,
    Truck = 3,
}

// expands to:
#[allow(clippy::use_self)]
impl Vehicle {
    #[doc = "Try to create [Self] from the raw representation"]
    const fn from_repr(discriminant: ::core::primitive::u8) -> ::core::option::Option<Vehicle> {
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_0: ::core::primitive::u8 = 1;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_1: ::core::primitive::u8 = 3;
        match discriminant {
            __vexil_v if __vexil_v == __vexil_discriminant_0 => ::core::option::Option::Some(Vehicle::Car),
            __vexil_v if __vexil_v == __vexil_discriminant_1 => ::core::option::Option::Some(Vehicle::Truck),
            _ => ::core::option::Option::None
        }
    }
}
